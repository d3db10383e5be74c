from explosion scale=0.8

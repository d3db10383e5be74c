from explosion scale=2.2

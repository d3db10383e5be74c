from burst scale=0.2

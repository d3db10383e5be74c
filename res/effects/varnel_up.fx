from burst scale=0.075

from burst scale=0.13 tint=58c8ff

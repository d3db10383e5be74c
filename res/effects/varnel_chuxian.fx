from burst scale=0.32 tint=58c8ff

from laser tint=30ff70

from laser tint=ff5020

flat
from twinkle scale=2.2 rate=6

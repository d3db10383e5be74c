flat
from halo scale=0.8
from twinkle scale=0.9 rate=5

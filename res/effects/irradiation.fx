flat
from halo scale=1.1
from twinkle scale=1.2

from halo scale=0.028
from twinkle scale=0.032

from glow scale=0.7
from spark scale=0.45 burst=50
from sweep scale=0.25

# A golden flourish for a reward, about 240 wide.
from glow scale=2.2
emitter rays shape=rays burst=1 life=0.8 size=130 grow=2.2 spin=50 colors=fff0c0,ffc850c0,ff902000
from sweep scale=1.2 life=0.4
emitter stars shape=star burst=22 spread=180 planar=1 speed=110,380 drag=3 life=0.6,1.1 size=14,32 grow=0.4 spin=-120,120 colors=ffffff,ffd870,ffa03000

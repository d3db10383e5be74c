# A fireball about 200 wide, with smoke, sparks and wreckage.
emitter smoke shape=smoke additive=0 burst=11 delay=0.08 spread=180 speed=70,190 drag=2.6 life=1,1.5 size=65,90 grow=1.8 angle=0,360 spin=-40,40 colors=60382000,2c2826d8,38363690,44444400
emitter wreckage shape=shard additive=0 burst=12 spread=180 speed=160,380 drag=2 life=0.7,1.2 size=7,15 spin=-600,600 colors=ffb060,30302f,282828,28282800
emitter fire shape=flame additive=0.55 burst=14 spread=180 speed=50,230 drag=4.5 life=0.45,0.8 size=65,95 grow=1.6 angle=0,360 spin=-90,90 colors=fff4c8,ffb03c,f05a14d0,70200c70,30100800
from glow scale=3 life=0.3
from sweep scale=1.4 life=0.4 colors=fff0d0a0,ffb06050,ff902000
from spark scale=1.5

emitter confetti shape=shard additive=0.3 burst=44 spread=70 planar=1 speed=70,230 drag=1.6 gravity=0,-70,0 life=1.3,2.2 size=3,6 spin=-500,500 colors=fff4c0,ffd050,ffb030,ff902000
from twinkle area=190,110,0 size=8,18 duration=2.5

emitter flash shape=beam align=heading direction=1,0,0 burst=1 life=0.5 size=40 length=7 colors=fff0c0,ff902000
from spark scale=0.8
from glow scale=1.3

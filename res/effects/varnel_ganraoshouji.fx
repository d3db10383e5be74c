emitter bolts shape=bolt align=beam rate=36 duration=0.45 spread=180 planar=1 life=0.12 size=40,60 length=1.6 colors=ffffff,50b0ff00
from glow scale=1.8 tint=40a0ff
from spark tint=40a0ff

emitter dust shape=smoke additive=0 rate=2.5 at=-40,0,0 area=50,90,0 direction=1,0.1,0 speed=10,18 life=4,5.5 size=22,34 grow=1.5 angle=0,360 spin=-12,12 colors=d8bc8c00,d8bc8c48,d8bc8c00

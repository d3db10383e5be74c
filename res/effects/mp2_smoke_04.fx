from smoke colors=242226e0,38363aa0,50505400
emitter fire shape=flame rate=36 direction=0,0,-1 spread=5 speed=220,280 life=0.2,0.32 size=26,36 angle=0,360 colors=ffe8a0,ff7820c0,c0300000

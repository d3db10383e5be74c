from laser tint=c040ff
emitter rings shape=ring rate=14 direction=0,0,1 speed=2200 life=0.65 size=110 colors=f0c0ff,c040ff00

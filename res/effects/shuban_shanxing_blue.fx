emitter waves shape=arc additive=0.5 align=heading burst=1 every=0.12 direction=0,0,1 speed=150 life=0.7 size=20 grow=16 colors=d0f0ff,40a0ffc0,2070ff00
emitter motes shape=spark align=heading rate=40 direction=0,0,1 spread=32 speed=300,420 life=0.6 size=2,3 length=9 colors=ffffff,40a0ff00

emitter flash shape=beam align=heading direction=1,0,0 burst=1 life=0.5 size=60 length=9 colors=c0ffc8,40e87000
emitter stars shape=star burst=28 area=480,16,0 speed=20,110 life=0.4,0.9 size=12,30 colors=ffffff,80ff9800

# A beam 1500 long, along +z.
emitter sheath additive=0.5 shape=beam align=beam rate=16 direction=0,0,1 life=0.2 size=60 length=26 colors=2080ff00,2890ffb0,2080ff00
emitter core shape=beam align=beam burst=1 rate=12 direction=0,0,1 life=0.25 size=20 length=78 colors=c0e8ffa0,e0f4ff,c0e8ff00
emitter source shape=star rate=18 life=0.16 size=130,190 angle=0,90 colors=d0f0ff,2080ff00

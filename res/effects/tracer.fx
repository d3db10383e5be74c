# A stream of bullets along +z.
emitter bullets shape=spark align=heading rate=22 direction=0,0,1 spread=2 speed=1500 life=0.5 size=7 length=12 colors=fff6c0,ffc050,ff9030c0
emitter muzzle shape=star rate=22 life=0.06 size=40,70 angle=0,90 colors=fff0c0,ffa04080

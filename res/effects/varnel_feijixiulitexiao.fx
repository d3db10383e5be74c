# Welding: a blue flicker and falling sparks, in spells.
emitter arc shape=star rate=9 life=0.06,0.12 size=2,5 colors=ffffff,80c0ff00
emitter sparks shape=spark align=heading burst=12 every=0.45 spread=75 speed=3,8 gravity=0,-14,0 life=0.5,0.9 size=0.15,0.25 length=3 colors=ffffff,ffc850,ff702000

# Sparks that fly about 100 in all directions.
emitter sparks shape=spark align=heading burst=26 spread=180 speed=160,420 drag=3.5 life=0.35,0.75 size=3,6 length=5 grow=0.4 colors=ffffff,ffd060,ff7020,ff500000

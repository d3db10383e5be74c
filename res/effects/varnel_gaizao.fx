# Seen from 180 away: energy gathers for two seconds.
emitter outer shape=dial burst=1 life=2.4 size=260 grow=0.65 spin=110 colors=40c8ff00,60d0ffd0,90e4ff,ffffff
emitter inner shape=dial burst=1 life=2.4 size=90 grow=1.3 spin=-200 colors=40c8ff00,60d0ffa0,ffffff
emitter inflow shape=spark align=heading rate=80 duration=2 spread=180 planar=1 radius=150,200 speed=-330 life=0.45 size=2,3 length=12 colors=40c8ff00,a0e8ff,ffffff00
emitter bolts shape=bolt align=beam rate=16 delay=0.4 duration=1.7 spread=180 planar=1 life=0.12 size=40,60 length=1.8 colors=ffffff,50b0ff00
emitter core burst=1 life=2.4 size=60 grow=5 colors=40c8ff00,60c8ff50,e0f6ffe0

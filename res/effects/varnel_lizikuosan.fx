from sweep scale=0.5 tint=70d0ff
emitter stars shape=star burst=50 spread=180 speed=50,170 drag=2 life=0.9,1.6 size=3,9 grow=0.4 colors=ffffff,ffe090,60c0ff00

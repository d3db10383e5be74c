emitter streak trail=1 rate=90 life=0.4 size=44 grow=0.2 colors=e0f8ff,30a8ff00
emitter stars shape=star trail=1 rate=36 spread=180 speed=10,60 life=0.4,0.7 size=12,26 colors=ffffff,60c8ff00

from spark scale=1.2
emitter streak trail=1 rate=120 duration=0.3 life=0.35 size=70 grow=0.3 colors=fff0c0,ff902000

# Smoke and fire left behind by whatever carries it.
emitter smoke shape=smoke additive=0 trail=1 rate=90 spread=180 speed=4,16 life=0.45,0.7 size=12,16 grow=3 angle=0,360 colors=ffffffb0,e4e6ea70,d0d4da00
emitter fire trail=1 rate=130 life=0.1,0.16 size=30 grow=0.4 colors=fff0c0,ff9030c0,ff500000

# A jet's flame, about 30 long, along -y.
emitter plume shape=cone align=beam rate=30 direction=0,-1,0 life=0.12,0.18 size=7,9 length=4 colors=5078ff00,4a70ff60,5078ff00
emitter flame additive=0.6 align=heading rate=110 direction=0,-1,0 spread=2 speed=120,160 life=0.14,0.22 size=7,8 length=2 grow=0.35 colors=ffd890b0,ff8a2c98,d0507050,4060ff00

# Smoke that streams along -z.
emitter smoke shape=smoke additive=0 rate=40 direction=0,0,-1 spread=4 speed=330,400 life=0.9,1.3 size=22,30 grow=4 angle=0,360 spin=-60,60 colors=8a8a8ec0,a0a0a480,b0b0b400

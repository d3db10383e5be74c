# A ring that spreads to a width of 200.
emitter wave shape=ring burst=1 life=0.55 size=30 grow=8 colors=fff4d0,ffc050cc,ff902000

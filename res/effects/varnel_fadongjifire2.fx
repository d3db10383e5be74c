from exhaust scale=2.2 duration=1.1
emitter rings shape=ring align=ground burst=1 every=0.12 duration=1.1 direction=0,-1,0 speed=150 life=0.5 size=15 grow=2.2 colors=ffc890a0,6080ff00

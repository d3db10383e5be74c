emitter flash burst=2 life=0.7 size=130 grow=1.6 colors=ffffff,e0f0ff90,c0e0ff00

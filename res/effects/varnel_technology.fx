emitter outer shape=dial burst=1 life=2.2 size=10 grow=1.3 spin=70 colors=40c8ff00,70dcff,70dcff,40c8ff00
emitter inner shape=dial burst=1 life=2.2 size=5 grow=1.3 spin=-130 colors=40c8ff00,c0f0ff,c0f0ff,40c8ff00

# Stars that come and go within a square of 100.
emitter stars shape=star rate=9 area=100,100,0 life=0.5,0.9 size=22,44 spin=-40,40 colors=ffe08000,fff6d0,ffc04000

emitter shaft shape=cone align=beam burst=1 every=0.7 duration=2.2 at=0,26,0 direction=0,-1,0 life=1.4 size=26 length=1.5 colors=fff0d000,fff0d090,fff0d000

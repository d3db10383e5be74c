# Slowly turning rays, 200 wide.
emitter rays shape=rays burst=1 every=0.6 life=1.8 size=220 angle=0,30 spin=22 colors=ffc04000,ffd468a0,ffd46890,ffd46860,ffc04000
emitter core burst=1 every=0.75 life=1.5 size=190 colors=ffb03000,ffb83890,ffb03000

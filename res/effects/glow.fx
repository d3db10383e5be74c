# A soft light that swells and fades, 100 wide.
emitter glow burst=1 life=0.5 size=90 grow=1.4 colors=fff0c0,ffb040aa,ff800000

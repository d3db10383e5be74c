from tracer direction=0,-1,0 spread=7 planar=1

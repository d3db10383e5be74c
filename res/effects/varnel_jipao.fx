from tracer

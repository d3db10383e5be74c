from exhaust

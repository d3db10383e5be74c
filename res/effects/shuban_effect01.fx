from laser

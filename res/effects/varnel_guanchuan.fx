from missile_trail scale=1.4

# Arrows and sparks that climb through a square of 200.
emitter arrows shape=chevron rate=12 duration=0.8 at=0,-60,0 area=170,40,0 speed=170,260 life=0.6 size=22,36 colors=ffd06000,ffe088,ffb03000
emitter streaks shape=spark align=heading rate=44 duration=0.8 at=0,-70,0 area=200,40,0 speed=200,380 life=0.45,0.6 size=3,5 length=9 colors=ffd06000,fff0c0,ffb03000

from burst scale=0.06 tint=58c8ff
from varnel_technology scale=0.9 life=0.9

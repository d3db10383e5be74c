from burst scale=1.1
from rising

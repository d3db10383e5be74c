flat
from varnel_lizituowei scale=1.2

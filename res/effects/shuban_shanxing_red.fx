from shuban_shanxing_blue tint=ff3820

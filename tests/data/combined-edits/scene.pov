union {
sphere {
<0,0,0>, 1
translate <0,0,0>
pigment { rgb <1,0,0> }
}
}
colored_smooth_triangle
<0,0,0>, <0,0,1>, rgbt <1,0,0,0>,
<1,0,0>, <0,0,1>, rgbt <1,0,0,0>,
<0,1,0>, <0,0,1>, rgbt <1,0,0,0>
}
sphere {
<0,0,0>, 2
translate <0,0,0>
pigment { rgb <1,0,0> }
}
}
colored_smooth_triangle
<0,0,0>, <0,0,1>, rgbt <1,0,0,0>,
<1,0,0>, <0,0,1>, rgbt <1,0,0,0>,
<0,1,0>, <0,0,1>, rgbt <1,0,0,0>
}
}

union {
smooth_triangle {
<1,0,0>, <0,0,1>,
<2,0,0>, <0,0,1>,
<1,1,0>, <0,0,1>
pigment { rgb <0,1,0> }
finish { ambient 0.1 }
}
colored_smooth_triangle
<0,0,0>, <0,0,1>, rgbt <0.5,0,0,0>,
<1,0,0>, <0,0,1>, rgbt <1,0,0,0>,
<0,1,0>, <0,0,1>, rgbt <1,0.002,0,0>
}
smooth_triangle {
<2,0,0>, <0,0,1>,
<2,1,0>, <0,0,1>,
<1,1,0>, <0,0,1>
pigment { rgb <0,1,0> }
finish { ambient 0.1 }
}
}

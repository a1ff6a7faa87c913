union {
smooth_triangle {
<1,0,0>, <0,0,1>,
<2,0,0>, <0,0,1>,
<1,1,0>, <0,0,1>
pigment { rgb <0,1,0> }
finish { ambient 0.1 }
}
smooth_triangle {
<2,0,0>, <0,0,1>,
<2,1,0>, <0,0,1>,
<1,1,0>, <0,0,1>
pigment { rgb <1,1,0> }
finish { ambient 0.1 }
}
}

union {
sphere {
 <0,0,0>, unsupplied
 translate <9,9,9>
pigment { rgb <1,1,1> }
}
}
smooth_triangle {
<1,2,3>, <0,0,1>,
<4,5,6>, <0,0,1>,
<7,8,9>, <0,0,1>
pigment { rgb <1,1,1> }
}
}
smooth_triangle {
 <0,0,0>,
<-4,-5
<-7>
pigment { rgb <1,1,1> }
}
}
colored_smooth_triangle
<1,1,1>, <0,0,1>, rgbt <1,1,1,0>,
<2,2,2>, <0,0,1>, rgbt <1,1,1,0>,
<3,3,3>, <0,0,1>, rgbt <1,1,1,0>
}
colored_smooth_triangle
<5
x
<-3,-3,-3>, <0,0,1>, rgbt <1,1,1,0>
}
cylinder {
<1,2,3>, <4,5,6>, 0.5
pigment { rgb <1,1,1> }
}
}
cylinder {
<-1,-2
pigment { rgb <1,1,1> }
}
}
}
